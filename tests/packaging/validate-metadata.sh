#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
set -euo pipefail
data="$1"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
desktop-file-validate "$data/org.example.Riviridovov.desktop"
appstreamcli validate --no-net --pedantic "$data/org.example.Riviridovov.metainfo.xml"
