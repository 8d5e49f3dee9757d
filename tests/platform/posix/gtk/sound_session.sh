# Sourced, after x_session.sh and use_private_home, by the tests that listen
# to the program: a PulseAudio server of the test's own in the private
# runtime folder, with a null sink whose monitor is recorded.

sound_level=$(cd "$(dirname "$0")" && pwd)/sound_level.py

# Starts the server; sets sound_server_pid.
start_sound_server() {
  unset PULSE_SERVER PULSE_SINK
  pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    -L 'module-null-sink sink_name=dravone_sink' -L module-native-protocol-unix \
    >"$scratch/pulseaudio.log" 2>&1 &
  sound_server_pid=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "PulseAudio did not start: $(cat "$scratch/pulseaudio.log")"
}

# True while the server runs and answers.
sound_server_alive() {
  running "$sound_server_pid" && pactl info >/dev/null 2>&1
}

# Records the sink into the file $1 until stop_recording.
start_recording() {
  : >"$1"
  parec -d dravone_sink.monitor --latency-msec=20 --format=s16le \
    --rate=44100 --channels=2 >"$1" &
  recorder_pid=$!
  recording=$1
  # The server sends nothing for a second or so: go on once it records.
  for _ in $(seq 100); do
    [ "$(stat -c %s "$1")" -ge 8820 ] && return 0
    sleep 0.05
  done
  fail "the sink's monitor sends nothing"
}

# Stops the recording and sets peak (of 32767) and clipped (samples at full
# scale) from it.
stop_recording() {
  kill "$recorder_pid"
  wait "$recorder_pid" || true
  read -r peak clipped < <(/usr/bin/python3 "$sound_level" "$recording")
}
