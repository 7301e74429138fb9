#!/usr/bin/env bash
# After a failed ctest run: the lines that say why each failed test failed
# (assertions with the lines after them or where they stand, a driver's
# FAIL line, a crash), from the run's log, short enough to read at the end
# of the output.
set -euo pipefail
log="${1:?usage: failure-digest.sh <build>/Testing/Temporary/LastTest.log}"
awk '
    function flush() {
        if (failed && kept != "")
            printf "--- %s\n%s", name, kept
        kept = ""; failed = 0; after = 0; split("", seen)
    }
    function keep(line) {
        line = substr(line, 1, 300)
        if (!(line in seen))
            kept = kept line "\n"
        seen[line] = 1
    }
    /^[0-9]+\/[0-9]+ Testing: / { flush(); name = $NF; next }
    /^Test Failed\.|^Test Passed\./ { failed = /Failed/; flush(); next }
    after > 0 { keep($0); --after; next }
    /: Failure$/ { keep($0); after = 4; next }
    /^FAIL! / { keep($0); after = 1; next }
    /e2e: FAIL|Segmentation fault|Aborted|terminate called|Sanitizer|^\[  FAILED  \] [A-Za-z]/ { keep($0) }
    END { flush() }
' "$log"
