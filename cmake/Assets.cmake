# Programs find the assets beside their own folder (base/Installation.h). The art is the same for every preset, so
# they share one copy.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH BUILD_ROOT)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share ${BUILD_ROOT}/art)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/share/authored SYMBOLIC)
file(CREATE_LINK ${BUILD_ROOT}/art ${PROJECT_BINARY_DIR}/share/generated SYMBOLIC)

# The script knows what changed, so it always runs.
add_custom_target(art ALL
    COMMAND ${PYTHON} art/build.py --out ${BUILD_ROOT}/art --cache ${BUILD_ROOT}/art-cache
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Drawing pictures and synthesising sounds")
