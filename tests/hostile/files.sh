#!/usr/bin/env bash
# The hostile pass over form files and the component API, against the built tests: each
# attack is run again through the tests that pin it, and the script fails naming the fault
# when one of them fails or is missing.
#
#   tests/hostile/files.sh                             # the build in build/release
#   SUMTEXT_BUILD=build/asan tests/hostile/files.sh
#
# Run from the repository root.
set -euo pipefail

build=${SUMTEXT_BUILD:-build/release}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# check BINARY FAULT TEST... : runs the named tests of BINARY; each must run and pass.
check() {
  local binary=$build/tests/$1 fault=$2
  shift 2
  [[ -x $binary ]] || { echo "hostile files: $binary is not built" >&2; exit 1; }
  local filter
  filter=$(IFS=:; echo "$*")
  if ! "$binary" --gtest_filter="$filter" > "$log" 2>&1; then
    cat "$log" >&2
    echo "hostile files: $fault" >&2
    exit 1
  fi
  local name
  for name in "$@"; do
    grep -q -F "[       OK ] $name " "$log" || { echo "hostile files: $name did not run ($fault)" >&2; exit 1; }
  done
}

check form_file_test "a form being saved can be opened by users who may not read the old file" \
  FormFile.ANewFileIsNeverOpenToMoreThanTheOldOneWhileItIsWritten \
  FormFile.SavingKeepsTheModeTheOwnerAndSymbolicLinks

check form_file_test "saves killed before their rename leave their files behind for good" \
  FormFile.TheNextSaveRemovesTheFilesOfSavesThatDied \
  FormFile.SavesKilledMidWayLeaveNothingAfterTheNextSave \
  FormFile.ConcurrentSavesOfOnePathLeaveOneWholeForm

check form_file_test "a form of millions of empty components is built whole instead of refused" \
  FormText.AFormOfMoreComponentsThanTheLimitIsRefusedAtTheFirstOneTooMany \
  FormText.WriterAndReaderShareOneComponentLimit \
  FormFile.AFileOfEmptyComponentsAtTheSizeLimitIsRefused

check rur_word_test "writing Trunc or Frac of a TRurWord is ignored, or a saved form reads back otherwise" \
  TRurWordProperties.WritingTruncAndFracByNameSetsThem \
  TRurWordForm.TruncAndFracReadAsWrittenInFileOrder \
  TRurWordForm.TruncAndFracSetByCodeAreSavedAndReadBack

check form_file_test "a symbolic link another user planted in /tmp makes a save overwrite or create a file elsewhere" \
  FormFile.ALinkPlantedByAnotherUserInASharedDirectoryIsNotFollowed

check form_file_test "a name or a line of megabytes in a form makes a message of megabytes" \
  FormText.LongNamesAndLinesAreCutInMessages

echo "hostile files: ok"
