# Copies the page into the output folder; the service worker's cache is named after the build,
# so a new build replaces the old cache on the next visit.
file(GLOB files "${PAGE}/*")
file(COPY ${files} DESTINATION "${OUT}")
set(stamp "")
foreach(part hospital.js hospital.wasm hospital.data index.html)
  file(SHA256 "${OUT}/${part}" h)
  string(APPEND stamp "${h}")
endforeach()
string(SHA256 version "${stamp}")
string(SUBSTRING "${version}" 0 12 version)
file(READ "${PAGE}/sw.js" sw)
string(REPLACE "@BUILD@" "${version}" sw "${sw}")
file(WRITE "${OUT}/sw.js" "${sw}")
