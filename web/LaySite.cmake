# Copies the pages and the game's data (configuration, texts, packages, songs) into the site.
# Run with -DPAGES=<web folder> -DDATA=<a host build's game folder> -DOUT=<site folder>.
if(NOT EXISTS "${DATA}/data.xml")
  message(FATAL_ERROR "No game data in ${DATA}: build the host program first (make web does)")
endif()
file(COPY "${PAGES}/index.html" "${PAGES}/testhost.html" DESTINATION "${OUT}")
file(GLOB packages "${DATA}/*.pak")
file(COPY "${DATA}/data.xml" "${DATA}/properties" ${packages} DESTINATION "${OUT}/data")
if(EXISTS "${DATA}/music")
  file(COPY "${DATA}/music" DESTINATION "${OUT}/data")
endif()
