# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the install and package checks. `reserved_addresses FOLDER...` lists the lines of the
# folders' files (text files, and gzipped ones unpacked) that name a mail or web address at a
# domain reserved for examples and documentation (RFC 2606, RFC 6761): example.com, example.net
# and example.org anywhere, and in an address or URL any name under .example, .test, .invalid or
# .localhost, or localhost itself. One line a find ("file:line:text"); none when there is none.
reserved_address_pattern() {
  local label='[A-Za-z0-9-]' end='([^A-Za-z0-9.-]|\.([^A-Za-z0-9-]|$)|$)'
  echo "((^|[^A-Za-z0-9.-])($label+\.)*example\.(com|net|org)|(@|://)($label+\.)*(example|test|invalid|localhost))$end"
}

reserved_addresses() {
  local pattern gz
  pattern=$(reserved_address_pattern)
  grep -rnIE "$pattern" "$@" || true
  while IFS= read -r -d '' gz; do
    gzip -dc "$gz" | grep -nE "$pattern" | sed "s|^|$gz:|" || true
  done < <(find "$@" -type f -name '*.gz' -print0)
}
