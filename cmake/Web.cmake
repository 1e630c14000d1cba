# The WebAssembly builds (emcmake, scripts/build-web): the engine a page and the npm library
# load, and the command-line program for Node. One thread: threads in WebAssembly need a
# shared memory that a page opened from disk cannot have.

# The most memory the engine may grow to; the engine's refusals are worked out from it.
set(CNUT2NUT_WEB_MEMORY 2147483648)

set(web_link_options
  -fwasm-exceptions
  -mbulk-memory
  -sALLOW_MEMORY_GROWTH=1
  -sMAXIMUM_MEMORY=${CNUT2NUT_WEB_MEMORY}
  # Memory that cannot be had throws std::bad_alloc, which fails one input, not the module.
  -sABORTING_MALLOC=0
  # The module inside the script: Node 18's fetch takes no file path, and a page opened from
  # disk may fetch nothing.
  -sSINGLE_FILE=1
  -sTOTAL_STACK=16MB
  -sINITIAL_MEMORY=32MB)

add_executable(cnut2nut_engine src/driver/web_engine.cpp)
target_link_libraries(cnut2nut_engine PRIVATE cnut2nut_core)
target_compile_definitions(cnut2nut_engine PRIVATE CNUT2NUT_WEB_MEMORY=${CNUT2NUT_WEB_MEMORY})
set_target_properties(cnut2nut_engine PROPERTIES OUTPUT_NAME cnut2nut-engine SUFFIX .js)
target_link_options(cnut2nut_engine PRIVATE ${web_link_options}
  -sMODULARIZE=1
  -sEXPORT_NAME=createCnut2nutEngine
  -sENVIRONMENT=web,worker,node
  -sFILESYSTEM=0
  -sEXPORTED_RUNTIME_METHODS=HEAPU8,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sEXPORTED_FUNCTIONS=_malloc,_free)

# The command-line program for Node, on the real file system; the npm package's bin starts it.
set_target_properties(cnut2nut PROPERTIES OUTPUT_NAME cnut2nut-cli SUFFIX .js)
target_link_options(cnut2nut PRIVATE ${web_link_options}
  -sNODERAWFS=1
  -sENVIRONMENT=node
  -sEXIT_RUNTIME=1)
