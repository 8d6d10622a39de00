#!/usr/bin/env bash
# Takes the README picture of the English window after a calculation: the same inputs as
# scripts/screenshot-answers.sh (non-inverting amplifier, E12, 1.0 %, target 4.7 typed and
# Enter pressed), with the language stored as English; the picture goes to
# docs/screenshot-english.png.
#
#   scripts/screenshot-english.sh [BUILD_DIR] [OUTPUT_PNG]
set -euo pipefail
PAIRO_SHOT_LANGUAGE=en PAIRO_SHOT_NAME=screenshot-english.png exec bash "$(dirname "$0")/screenshot-answers.sh" "$@"
