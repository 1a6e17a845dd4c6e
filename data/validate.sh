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
# Every text a desktop entry or a metainfo file translates at all is translated
# into each of the program's languages, so that none of them is left behind.
# usage: validate.sh FILE... (*.desktop, *.metainfo.xml and *.mime.xml)
set -uo pipefail
# Summaries are measured in characters, not bytes.
export LC_ALL=C.UTF-8
[ $# -gt 0 ] || { echo "usage: validate.sh FILE..." >&2; exit 2; }

# "AppStream version: 0.16.1" on Debian 12, "AppStream version: 1.0.5" on Debian 13.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p' | head -n 1)
known_gap='^I: [^:]+:[0-9]+: unknown-tag developer$'
# The languages beside the untranslated text (English in these files).
languages=(it fr de es)

# Prints each translation a desktop entry lacks: a key that has one [xx]
# translation must have them all.
missing_desktop_translations() {
    local file=$1 key lang
    for key in $(sed -n 's/^\([A-Za-z]*\)\[[^]]*\]=.*/\1/p' "$file" | sort -u); do
        for lang in "${languages[@]}"; do
            grep -q "^$key\[$lang\]=" "$file" || echo "$key has no [$lang] translation"
        done
    done
}

# Prints each translation a metainfo file lacks: each language has as many of
# every translated element as there are untranslated ones (the developer's own
# name left aside), and keywords of its own.
missing_metainfo_translations() {
    local file=$1 text tag lang untranslated translated
    text=$(sed '/<developer/,/<\/developer>/d' "$file")
    for tag in name summary caption p; do
        untranslated=$(grep -o "<$tag>" <<<"$text" | wc -l)
        for lang in "${languages[@]}"; do
            translated=$(grep -o "<$tag xml:lang=\"$lang\">" <<<"$text" | wc -l)
            [ "$translated" -eq "$untranslated" ] ||
                echo "<$tag>: $translated in [$lang] for $untranslated untranslated"
        done
    done
    for lang in "${languages[@]}"; do
        grep -q "<keyword xml:lang=\"$lang\">" <<<"$text" || echo "no keyword in [$lang]"
    done
}

# Prints what is wrong with one file; fails when anything is.
validate() {
    local file=$1 report status findings
    case $file in
    *.desktop)
        report=$(desktop-file-validate "$file" 2>&1; missing_desktop_translations "$file")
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
        local missing
        missing=$(missing_metainfo_translations "$file")
        if [ -n "$missing" ]; then
            report+=$'\n'"$missing"
            status=1
        fi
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
