#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry and the AppStream metainfo as strictly as the tools
# allow: desktop-file-validate and appstreamcli validate --strict --pedantic.
# Any line either prints is a failure, hints and pedantic notes included, with
# one exception where an AppStream before 1.0 is found (Debian 12 has 0.16): it
# does not know the <developer> element that 1.0 (Debian 13) asks for in place
# of <developer_name>, and says so as an unknown tag. AppStream 1.0 and later
# get no exception. Each summary must also fit in 35 characters, where software
# centres cut it. A shared-mime-info file must build a database on its own
# without a word from update-mime-database, and name one media type at least.
# usage: validate.sh FILE... (*.desktop, *.metainfo.xml and *.mime.xml)
set -uo pipefail
# Summaries are measured in characters, not bytes.
export LC_ALL=C.UTF-8
[ $# -gt 0 ] || { echo "usage: validate.sh FILE..." >&2; exit 2; }

# "AppStream version: 0.16.1" on Debian 12, "AppStream version: 1.0.5" on Debian 13.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p' | head -n 1)
known_gap='^I: [^:]+:[0-9]+: unknown-tag developer$'

# Prints what is wrong with one file; fails when anything is.
validate() {
    local file=$1 report status findings
    case $file in
    *.desktop)
        report=$(desktop-file-validate "$file" 2>&1)
        status=$?
        [ -z "$report" ] || status=1
        ;;
    *.metainfo.xml)
        report=$(appstreamcli validate --strict --pedantic --no-net "$file" 2>&1)
        status=$?
        findings=$(printf '%s\n' "$report" | grep -E '^[EWIP]: ' || true)
        # An unreadable version gets no exception.
        if [ -n "$appstream_version" ] && dpkg --compare-versions "$appstream_version" lt 1.0 &&
            [ -n "$findings" ]; then
            findings=$(printf '%s\n' "$findings" | grep -Ev "$known_gap" || true)
            [ -n "$findings" ] || status=0
        fi
        [ -z "$findings" ] || status=1
        # Software centres cut a summary after 35 characters.
        local summary
        while IFS= read -r summary; do
            if [ "${#summary}" -gt 35 ]; then
                report+=$'\n'"summary longer than 35 characters (${#summary}): $summary"
                status=1
            fi
        done < <(sed -n 's:.*<summary[^>]*>\(.*\)</summary>.*:\1:p' "$file")
        ;;
    *.mime.xml)
        local share database
        share=$(mktemp -d "${TMPDIR:-/tmp}/plimbora-mime.XXXXXX")
        database=$share/mime
        mkdir -p "$database/packages"
        cp "$file" "$database/packages/$(basename "$file" .mime.xml).xml"
        # In the search path, so that the tool has no note to make about it.
        report=$(XDG_DATA_HOME=$share XDG_DATA_DIRS=$share update-mime-database "$database" 2>&1)
        status=$?
        [ -z "$report" ] || status=1
        if [ "$status" -eq 0 ] && [ ! -s "$database/types" ]; then
            report="no media type defined"
            status=1
        fi
        rm -rf "$share"
        ;;
    *)
        report="not a desktop entry, a metainfo file or a shared-mime-info file"
        status=1
        ;;
    esac
    if [ "$status" -ne 0 ]; then
        printf '%s:\n%s\n' "$file" "$report"
        return 1
    fi
    echo "$(basename "$file"): nothing to report"
}

failed=0
for file in "$@"; do
    validate "$file" || failed=1
done
exit $failed
