# What a publisher chooses. They reach the game through core/runtime/BuildSettings.h.
option(OSTRAVANE_OFFLINE "Answer requests inside the game, with no server" OFF)
set(OSTRAVANE_LOG_LEVEL 10 CACHE STRING "Log threshold: 0 keeps everything, 10 nothing")
set(OSTRAVANE_SERVER "http://127.0.0.1:7460" CACHE STRING "Base address of the game server")
set(OSTRAVANE_ROOMS_APP_ID "ostravane" CACHE STRING "Application id at the realtime rooms")
set(OSTRAVANE_DEVICE_ID "ostravane-linux-desktop-01" CACHE STRING "Marks the settings file as this build's")
set(OSTRAVANE_STORE_PAGE "" CACHE STRING "Address of the game's store page")
set(OSTRAVANE_CHAT_ADDRESS "" CACHE STRING "HTTPS base address of the chat service that takes logs and reviews")
set(OSTRAVANE_CHAT_DEVELOPER "" CACHE STRING "The developer's direct-message channel at the chat service")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
