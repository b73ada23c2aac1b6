# One step of the web interface's build, as `npm run build` in web/ does it
# (relay, then the type checks and Vite). The build runs them as steps of
# their own: after relay has written its artifacts, the three type checks
# and Vite need nothing of each other, and each keeps one core busy.
# Variables: WEB_DIR, STEP (relay, typecheck or vite), NPM;
# for typecheck TSCONFIG (the project file, relative to WEB_DIR);
# for vite OUT_DIR, PROBE (ON to add the platform probe page),
# SERVICE_ORIGIN (the service origin for both the web and the API origin;
# empty for the deployed ones).
if(NOT EXISTS "${WEB_DIR}/node_modules")
  message(FATAL_ERROR
    "web/node_modules is missing: run scripts/setup (it runs `npm ci` in web/) before building.")
endif()
set(bin "${WEB_DIR}/node_modules/.bin")
if(STEP STREQUAL "relay")
  set(command "${NPM}" run --silent relay)
elseif(STEP STREQUAL "typecheck")
  set(command "${bin}/tsc" --noEmit -p "${TSCONFIG}")
elseif(STEP STREQUAL "vite")
  if(PROBE)
    set(ENV{TARVELS_PROBE} 1)
  else()
    unset(ENV{TARVELS_PROBE})
  endif()
  # Only the cache decides the origins: a variable left in the caller's
  # environment must not point a normal build at some other service.
  if(SERVICE_ORIGIN)
    if(NOT SERVICE_ORIGIN MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?$")
      message(FATAL_ERROR "TARVELS_TEST_SERVICE_ORIGIN must be an origin such as http://localhost:4517, not ${SERVICE_ORIGIN}")
    endif()
    set(ENV{VITE_TARVELS_WEB_ORIGIN} "${SERVICE_ORIGIN}")
    set(ENV{VITE_TARVELS_API_ORIGIN} "${SERVICE_ORIGIN}")
  else()
    unset(ENV{VITE_TARVELS_WEB_ORIGIN})
    unset(ENV{VITE_TARVELS_API_ORIGIN})
  endif()
  set(command "${bin}/vite" build --outDir "${OUT_DIR}" --emptyOutDir --logLevel warn)
else()
  message(FATAL_ERROR "npm_build.cmake: unknown STEP '${STEP}'")
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY "${WEB_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  list(JOIN command " " shown)
  message(FATAL_ERROR "the web interface build failed (${shown} in web/: ${status})")
endif()
