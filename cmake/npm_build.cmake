# Runs the web interface's Vite build into OUT_DIR.
# Variables: WEB_DIR, OUT_DIR, NPM, PROBE (ON to add the platform probe page),
# SERVICE_ORIGIN (the service origin for both the web and the API origin;
# empty for the deployed ones).
if(NOT EXISTS "${WEB_DIR}/node_modules")
  message(FATAL_ERROR
    "web/node_modules is missing: run scripts/setup (it runs `npm ci` in web/) before building.")
endif()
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
execute_process(
  COMMAND "${NPM}" run --silent build -- --outDir "${OUT_DIR}" --emptyOutDir --logLevel warn
  WORKING_DIRECTORY "${WEB_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the web interface build failed (npm run build in web/: ${status})")
endif()
