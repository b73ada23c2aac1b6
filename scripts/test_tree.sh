# Sourced by scripts/test and scripts/fuzz: the one sanitizer build folder
# that both use. It is compiled with clang so that the fuzz targets link the
# same library objects as the tests; each command builds only the targets it
# runs.
TEST_BUILD="${BUILD_DIR:-build-test}"
# shellcheck source=scripts/compiler.sh
source "$(dirname "${BASH_SOURCE[0]}")/compiler.sh"

# A loopback port for the service stand-in of the real-application sign-in
# test. The interface is built against it, so it is chosen once per build
# folder and kept; it comes from below the kernel's range of ephemeral ports
# (which the other tests' listeners on port 0 draw from) and is free when it
# is chosen, so two checkouts on one machine do not share it.
test_service_port() {
  local cached
  cached=$(sed -n 's/^TARVELS_TEST_SERVICE_ORIGIN:STRING=http:\/\/localhost:\([0-9]*\)$/\1/p' \
    "$TEST_BUILD/CMakeCache.txt" 2>/dev/null || true)
  # 47831 was once every checkout's fixed port: choose again.
  if [[ -n "$cached" && "$cached" != 47831 ]]; then
    echo "$cached"
    return
  fi
  python3 - <<'EOF'
import random, socket
low = 20000
try:
    with open('/proc/sys/net/ipv4/ip_local_port_range') as f:
        high = min(int(f.read().split()[0]), 60000) - 1
except OSError:
    high = 32767
for _ in range(200):
    port = random.randint(low, max(low, high))
    try:
        for family, host in ((socket.AF_INET, '127.0.0.1'), (socket.AF_INET6, '::1')):
            s = socket.socket(family, socket.SOCK_STREAM)
            try:
                s.bind((host, port))
            except OSError as error:
                # No IPv6 loopback is no objection; a taken port is.
                if family == socket.AF_INET or error.errno not in (97, 99):
                    raise
            finally:
                s.close()
    except OSError:
        continue
    print(port)
    break
else:
    raise SystemExit('no free loopback port for the service stand-in')
EOF
}

configure_test_tree() {
  use_test_compiler "$TEST_BUILD"
  local port
  port=$(test_service_port)
  # Line tables are all the sanitizers' reports need; full debug information
  # costs about a tenth more compile time and a larger link.
  cmake -S . -B "$TEST_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DTARVELS_SANITIZE=ON -DTARVELS_FUZZ=ON -DTARVELS_TEST_ASSETS=ON \
    -DTARVELS_TEST_SERVICE_ORIGIN="http://localhost:$port" >/dev/null
}
