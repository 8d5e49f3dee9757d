# Sourced first by a test that mounts: runs it again in a mount namespace of
# its own, so its mounts go with it however it ends. 77 when none can be
# made here.
if [ -z "${DRAVONE_OWN_MOUNTS:-}" ]; then
  unshare --mount --propagation private true 2>/dev/null ||
    { echo "cannot make a mount namespace here"; exit 77; }
  exec unshare --mount --propagation private \
    env DRAVONE_OWN_MOUNTS=1 bash "$0" "$@"
fi
