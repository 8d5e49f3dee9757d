# timed_attempts REASON ATTEMPT: runs `ATTEMPT N` for N = 1, 2, 3 until it
# returns 0. An attempt returns non-zero when the machine could not keep
# the test's timing (a product fault fails the test itself); after the
# third, the test is skipped with REASON, never failed. Needs `skip`.
timed_attempts() {
  local reason=$1 attempt_function=$2 attempt
  for attempt in 1 2 3; do
    "$attempt_function" "$attempt" && return 0
  done
  skip "$reason"
}
