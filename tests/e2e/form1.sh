# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-program tests: where Form1, the first puzzle, puts its
# dot labels (top-left corners in twips; 15 twips make a pixel).
# shellcheck shell=bash disable=SC2034,SC2054 # each element is one "left,top" pair
FORM1_DOTS=(1200,3720 2640,1920 5880,1920 7200,3720 6480,3840 6480,6120 5880,6120 5880,4440 5280,4440 5280,6120 4560,6120 1560,6000 1680,3720)
