# Runs the web interface's Vite build into OUT_DIR.
# Variables: WEB_DIR, OUT_DIR, NPM, PROBE (ON to add the platform probe page).
if(NOT EXISTS "${WEB_DIR}/node_modules")
  message(FATAL_ERROR
    "web/node_modules is missing: run scripts/setup (it runs `npm ci` in web/) before building.")
endif()
if(PROBE)
  set(ENV{TARVELS_PROBE} 1)
else()
  unset(ENV{TARVELS_PROBE})
endif()
execute_process(
  COMMAND "${NPM}" run --silent build -- --outDir "${OUT_DIR}" --emptyOutDir --logLevel warn
  WORKING_DIRECTORY "${WEB_DIR}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the web interface build failed (npm run build in web/: ${status})")
endif()
