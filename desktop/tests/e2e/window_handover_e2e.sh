#!/usr/bin/env bash
# Window tests with the real shell: many files handed over in one download (names,
# numbering of taken names, one outcome per file, a page reload midway), and the
# download endpoint's tokens (a URL spelled differently, places freed).
# Usage: window_handover_e2e.sh <case> <build dir>
set -euo pipefail
e2e_ready=app e2e_wait=150 e2e_work_folder=private
source "$(dirname "$0")/lib.sh"

# No hidden temporary is left in the download folder.
no_temporaries() {
    local left
    left="$(ls -A "$downloads" | grep '^\.orvane-download-' || true)"
    [ -z "$left" ] || fail "temporaries left behind: $left"
}

case "$case_name" in
handover-batch)
    # 40 parts in one hand-over; two names are taken already, one is given twice.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    echo old > "$downloads/doc_1.pdf"
    echo old > "$downloads/doc_2.pdf"
    echo old > "$downloads/doc_2 (1).pdf"
    write_script "
    const files = [];
    for (let i = 1; i <= 40; i++) {
      files.push({ blob: new Blob(['part ' + i + ' ' + 'x'.repeat(i * 500)]), name: i === 40 ? 'doc_3.pdf' : 'doc_' + i + '.pdf' });
    }
    files[4].name = 'r\u00e9sum\u00e9 #5.pdf';
    window.orvaneDownloads.saveMany(files).then(
      (outcomes) => post('outcomes ' + outcomes.map((o) => o.saved ?? ('ERROR ' + o.error)).join('|')),
      (error) => post('rejected ' + error));"
    start_app
    wait_for 'grep -q "^driver \"\(outcomes\|rejected\)" "$tmp/out"'
    line="$(grep '^driver "outcomes' "$tmp/out")" || fail "saveMany was rejected"
    outcomes="${line#driver \"outcomes }"; outcomes="${outcomes%\"}"
    IFS='|' read -r -a saved <<< "$outcomes"
    [ "${#saved[@]}" -eq 40 ] || fail "expected 40 outcomes, got ${#saved[@]}: $outcomes"
    [ "${saved[0]}" = "doc_1 (1).pdf" ] || fail "a taken name was not numbered: ${saved[0]}"
    [ "${saved[1]}" = "doc_2 (2).pdf" ] || fail "numbering did not pass the taken numbered name: ${saved[1]}"
    [ "${saved[2]}" = "doc_3.pdf" ] || fail "first doc_3: ${saved[2]}"
    [ "${saved[4]}" = "résumé #5.pdf" ] || fail "a name outside ASCII: ${saved[4]}"
    [ "${saved[39]}" = "doc_3 (1).pdf" ] || fail "the second doc_3: ${saved[39]}"
    # "Ready" means named on disk: every file is there, whole, when the outcome arrives.
    for i in $(seq 1 40); do
        f="${saved[$((i - 1))]}"
        [ "$(cat "$downloads/$f")" = "part $i $(head -c $((i * 500)) /dev/zero | tr '\0' x)" ] || fail "wrong bytes in $f"
    done
    for f in doc_1.pdf doc_2.pdf "doc_2 (1).pdf"; do [ "$(cat "$downloads/$f")" = old ] || fail "$f was overwritten"; done
    [ "$(ls -A "$downloads" | wc -l)" -eq 43 ] || fail "unexpected files: $(ls -A "$downloads")"
    no_temporaries
    ;;
handover-batch-failure)
    # The download folder cannot be created: every file of the hand-over fails with the reason.
    echo "a file" > "$tmp/blocker"
    use_download_dir "$tmp/blocker/Downloads"
    write_script "
    const files = [1, 2, 3].map((i) => ({ blob: new Blob(['part ' + i]), name: 'doc_' + i + '.pdf' }));
    window.orvaneDownloads.saveMany(files).then(
      (outcomes) => post('outcomes ' + outcomes.map((o) => o.saved ?? ('ERROR ' + o.error)).join('|')),
      (error) => post('rejected ' + error));"
    start_app
    wait_for 'grep -q "^driver \"\(outcomes\|rejected\)" "$tmp/out"'
    grep -q '^driver "outcomes ERROR Not a directory|ERROR Not a directory|ERROR Not a directory"$' "$tmp/out" ||
        fail "expected each file failed by name: $(grep '^driver' "$tmp/out")"
    wait_for '"$build/orvane-send-keys" --exists "Download failed"'
    ;;
handover-batch-stopped)
    # SIGTERM twice while a batch's files are written out of its finished download: the
    # program ends at once with 143, every file on disk is whole and no temporary stays.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    const files = [];
    for (let i = 1; i <= 4000; i++) files.push({ blob: new Blob([new Uint8Array(128 << 10).fill(i % 256)]), name: 'part_' + i + '.pdf' });
    window.orvaneDownloads.saveMany(files);
    post('handed');"
    start_app
    wait_for 'grep -q "^driver \"handed\"" "$tmp/out"'
    wait_for '[ -n "$(ls "$downloads" | grep "^part_")" ]'
    kill -TERM "$app_pid"
    sleep 0.05
    kill -TERM "$app_pid"
    status=0
    wait_for_exit 60 || status=$?
    [ "$status" -eq 143 ] || fail "exit status $status, expected 143: $(tail -5 "$tmp/err")"
    no_temporaries
    count=0
    for f in "$downloads"/part_*; do
        [ "$(stat -c %s "$f")" -eq $((128 << 10)) ] || fail "$f is partial"
        count=$((count + 1))
    done
    echo "files of the batch on disk when the program ended: $count of 4000"
    ;;
handover-batch-reload)
    # The page reloads while its hand-over is on its way: the files still arrive whole
    # or not at all, nothing partial is left, and the new page saves as before.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    if (sessionStorage.getItem('reloaded')) {
      window.orvaneDownloads.save(new Blob(['after the reload']), 'after.pdf').then(
        (name) => post('after ' + name), (error) => post('after failed ' + error));
      return;
    }
    sessionStorage.setItem('reloaded', '1');
    const files = [];
    for (let i = 1; i <= 30; i++) files.push({ blob: new Blob([new Uint8Array(1 << 20).fill(i)]), name: 'big_' + i + '.pdf' });
    window.orvaneDownloads.saveMany(files);
    setTimeout(() => location.reload(), 200);"
    start_app
    wait_for 'grep -q "^driver \"after" "$tmp/out"'
    grep -q '^driver "after after.pdf"$' "$tmp/out" || fail "the save after the reload: $(grep '^driver "after' "$tmp/out")"
    # The hand-over under way goes on to the end; wait until it has settled.
    wait_for '[ -z "$(ls -A "$downloads" | grep "^\.orvane-download-")" ]'
    count="$(ls "$downloads" | grep -c '^big_' || true)"
    echo "files of the hand-over on disk after the reload: $count"
    [ "$count" -eq 0 ] || [ "$count" -eq 30 ] || fail "a part of the hand-over: $count of 30"
    for f in "$downloads"/big_*; do
        [ -e "$f" ] || continue
        [ "$(stat -c %s "$f")" -eq $((1 << 20)) ] || fail "$f is partial"
    done
    ;;
download-resent)
    # A request the page sends again because its answer was lost (a navigation cancels
    # the page's loads in flight): answered as the first time, nothing saved twice.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    const endpoint = 'orvane-download://localhost/';
    const key = '__ORVANE_TEST_KEY__';
    const send = async (op, id, headers) => {
      const response = await fetch(endpoint + op, { method: 'POST', headers: { 'X-Orvane-Key': key, 'X-Orvane-Request': id, ...headers } });
      return response.status + ' ' + await response.text();
    };
    const twice = async (op, id, headers) => [await send(op, id, headers), await send(op, id, headers)];
    (async () => {
      const asset = await twice('asset', 'asset-request-0001', {
        'X-Orvane-Url': encodeURIComponent(location.origin + '/robots.txt'), 'X-Orvane-Name': 'robots-copy.txt' });
      post('asset ' + asset.join(' | '));
      const url = URL.createObjectURL(new Blob(['handed over']));
      await (await fetch(url)).text();
      const expectHeaders = { 'X-Orvane-Url': encodeURIComponent(url), 'X-Orvane-Name': 'handed.pdf', 'X-Orvane-Size': '11' };
      const first = await send('expect', 'expect-request-0001', expectHeaders);
      const token = first.slice(4);
      const waited = await twice('wait', 'wait-request-00001', { 'X-Orvane-Token': token });
      post('wait ' + waited.join(' | '));
      // Sent again once the file is saved: the same hand-over, not a second download.
      const again = await send('expect', 'expect-request-0001', expectHeaders);
      post('expect again ' + (again === first ? 'same' : first + ' then ' + again));
      // A new id is a new request.
      const other = await send('asset', 'asset-request-0002', {
        'X-Orvane-Url': encodeURIComponent(location.origin + '/robots.txt'), 'X-Orvane-Name': 'robots-copy.txt' });
      post('other ' + other);
    })().catch((error) => post('failed ' + error));"
    start_app
    wait_for 'grep -q "^driver \"\(other\|failed\)" "$tmp/out"'
    sleep 1
    grep -q '^driver "asset 200 robots-copy.txt | 200 robots-copy.txt"$' "$tmp/out" || fail "the asset sent twice: $(grep '^driver' "$tmp/out")"
    grep -q '^driver "wait 200 handed.pdf | 200 handed.pdf"$' "$tmp/out" || fail "the wait sent twice: $(grep '^driver' "$tmp/out")"
    grep -q '^driver "expect again same"$' "$tmp/out" || fail "the expect sent again: $(grep '^driver' "$tmp/out")"
    grep -q '^driver "other 200 robots-copy (1).txt"$' "$tmp/out" || fail "a new request: $(grep '^driver' "$tmp/out")"
    [ "$(ls -A "$downloads" | sort | tr '\n' '|')" = "handed.pdf|robots-copy (1).txt|robots-copy.txt|" ] ||
        fail "unexpected files: $(ls -A "$downloads")"
    [ "$(cat "$downloads/handed.pdf")" = "handed over" ] || fail "handed.pdf"
    ;;
download-token)
    # Object URLs spelled with a tab after the host (URL parsing drops it): the wait is
    # answered, and eight of them left uncollected do not hold up a later save.
    mkdir -p "$downloads"
    use_download_dir "$downloads"
    write_script "
    const endpoint = 'orvane-download://localhost/';
    const key = '__ORVANE_TEST_KEY__';
    const send = (op, headers) => fetch(endpoint + op, { method: 'POST', headers: { 'X-Orvane-Key': key, ...headers } });
    const expect = async (i) => {
      const url = URL.createObjectURL(new Blob(['tab ' + i]));
      // Read once first, as the page's own saves do: the URL has then reached the network process.
      await (await fetch(url)).text();
      const spelled = url.replace('localhost/', 'localhost/\t');
      return send('expect', { 'X-Orvane-Url': encodeURIComponent(spelled), 'X-Orvane-Name': 'tab_' + i + '.pdf', 'X-Orvane-Size': '5' });
    };
    (async () => {
      const first = await expect(0);
      const token = await first.text();
      const waited = await send('wait', { 'X-Orvane-Token': token });
      post('tab wait ' + waited.status + ' ' + await waited.text());
      for (let i = 1; i <= 8; i++) await expect(i);
      const name = await window.orvaneDownloads.save(new Blob(['a normal save']), 'normal.pdf');
      post('normal ' + name);
    })().catch((error) => post('failed ' + error));"
    start_app
    wait_for 'grep -q "^driver \"\(normal\|failed\)" "$tmp/out"'
    grep -q '^driver "tab wait 200 tab_0.pdf"$' "$tmp/out" || fail "the tab-spelled wait: $(grep '^driver' "$tmp/out")"
    grep -q '^driver "normal normal.pdf"$' "$tmp/out" || fail "the save after eight uncollected: $(grep '^driver' "$tmp/out")"
    [ "$(cat "$downloads/normal.pdf")" = "a normal save" ] || fail "normal.pdf"
    [ "$(cat "$downloads/tab_0.pdf")" = "tab 0" ] || fail "tab_0.pdf"
    if grep -q "too many downloads" "$tmp/err"; then fail "a save was refused: $(grep refused "$tmp/err")"; fi
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "ok $case_name"
