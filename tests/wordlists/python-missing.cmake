# Stands in for python3 when CMake found none: the word-list tests fail.
message(FATAL_ERROR "python3 is missing: run scripts/setup-debian.sh to install it")
