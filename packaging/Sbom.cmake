# SPDX-License-Identifier: MIT
#
# Run by cpack once it has made the packages: an SBOM, SPDX 2.3 in JSON,
# beside each release archive (.tar.gz, .zip), named as the archive is with
# .spdx.json in place of its ending. It is made from what the build used
# and what the archive holds:
# - the release (the archive, its SHA-256), which CONTAINS each file it
#   holds, every one with its SHA-1 and SHA-256;
# - the tool, GENERATED_FROM the tarvix source archive (its SHA-256 where
#   the build was told of it: TARVIX_SOURCE_ARCHIVE);
# - the C library and compiler run-time linked into the tool (STATIC_LINK),
#   which the release CONTAINS, each with its version, licence and address.
# Everything in it follows from the archive and the build's settings, its
# date too (SOURCE_DATE_EPOCH), so that two builds give the same bytes.

# A JSON string of `text`.
function(sbom_quote variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Appends the JSON object of the pairs that follow (name, then value as JSON)
# to the JSON array held in `array`.
function(sbom_append array)
  set(object "{}")
  while(ARGN)
    list(POP_FRONT ARGN name value)
    string(JSON object SET "${object}" "${name}" "${value}")
  endwhile()
  string(JSON length LENGTH "${${array}}")
  string(JSON ${array} SET "${${array}}" ${length} "${object}")
  set(${array} "${${array}}" PARENT_SCOPE)
endfunction()

# Appends the relationship `from` `kind` `to` to the array `relationships`.
macro(sbom_relate from kind to)
  sbom_append(relationships spdxElementId "\"${from}\"" relationshipType "\"${kind}\""
    relatedSpdxElement "\"${to}\"")
endmacro()

# Writes the SBOM of `archive` into the folder where cpack puts the packages
# (it makes them in a folder of its own first).
function(sbom_write archive)
  set(dir "${CPACK_PACKAGE_DIRECTORY}")
  get_filename_component(base "${archive}" NAME)
  string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" name "${base}")
  file(SHA256 "${archive}" archive_sha256)
  set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/sbom/${name}")
  file(REMOVE_RECURSE "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${unpacked}")
  file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE "${unpacked}/${name}" "${unpacked}/${name}/*")
  list(SORT paths)

  sbom_quote(version "${CPACK_PACKAGE_VERSION}")
  sbom_quote(licence "${CPACK_TARVIX_RELEASE_LICENCE}")
  sbom_quote(copyright "${CPACK_TARVIX_COPYRIGHT}")
  sbom_quote(supplier "Organization: ${CPACK_PACKAGE_VENDOR}")
  set(files "[]")
  set(relationships "[]")
  set(packages "[]")
  sbom_relate(SPDXRef-DOCUMENT DESCRIBES SPDXRef-Package-release)
  set(file_sha1s "")
  foreach(path IN LISTS paths)
    file(SHA1 "${unpacked}/${name}/${path}" sha1)
    file(SHA256 "${unpacked}/${name}/${path}" sha256)
    list(APPEND file_sha1s ${sha1})
    string(MAKE_C_IDENTIFIER "${path}" id)
    string(REPLACE "_" "-" id "SPDXRef-File-${id}")
    if(path MATCHES "^(bin/)?tarvix(\\.exe)?$")
      set(type BINARY)
      set(tool_id ${id})
    elseif(path MATCHES "(README\\.md|SECURITY\\.md|\\.1)$")
      set(type DOCUMENTATION)
    else()
      set(type TEXT)
    endif()
    sbom_quote(file_name "./${path}")
    sbom_append(files SPDXID "\"${id}\"" fileName "${file_name}" fileTypes "[\"${type}\"]"
      checksums "[{\"algorithm\": \"SHA1\", \"checksumValue\": \"${sha1}\"}, {\"algorithm\": \"SHA256\", \"checksumValue\": \"${sha256}\"}]"
      licenseConcluded "\"NOASSERTION\"" copyrightText "\"NOASSERTION\"")
    sbom_relate(SPDXRef-Package-release CONTAINS ${id})
  endforeach()
  if(NOT tool_id)
    message(FATAL_ERROR "${archive} holds no tool to describe")
  endif()
  # The package verification code: the SHA-1 of its files' SHA-1s, sorted.
  list(SORT file_sha1s)
  list(JOIN file_sha1s "" file_sha1s)
  string(SHA1 verification "${file_sha1s}")

  sbom_quote(file_name "${base}")
  sbom_append(packages SPDXID "\"SPDXRef-Package-release\"" name "\"tarvix\"" versionInfo "${version}"
    packageFileName "${file_name}" supplier "${supplier}" downloadLocation "\"NOASSERTION\""
    filesAnalyzed true
    packageVerificationCode "{\"packageVerificationCodeValue\": \"${verification}\"}"
    checksums "[{\"algorithm\": \"SHA256\", \"checksumValue\": \"${archive_sha256}\"}]"
    licenseConcluded "${licence}" licenseDeclared "${licence}" copyrightText "${copyright}"
    primaryPackagePurpose "\"APPLICATION\"")

  sbom_quote(file_name "tarvix-${CPACK_PACKAGE_VERSION}.tar.gz")
  set(source_checksums "[]")
  if(CPACK_TARVIX_SOURCE_ARCHIVE)
    file(SHA256 "${CPACK_TARVIX_SOURCE_ARCHIVE}" source_sha256)
    set(source_checksums "[{\"algorithm\": \"SHA256\", \"checksumValue\": \"${source_sha256}\"}]")
  endif()
  sbom_quote(home "${CPACK_PACKAGE_HOMEPAGE_URL}")
  sbom_append(packages SPDXID "\"SPDXRef-Package-source\"" name "\"tarvix-source\""
    versionInfo "${version}" packageFileName "${file_name}" supplier "${supplier}"
    downloadLocation "${home}" filesAnalyzed false checksums "${source_checksums}"
    licenseConcluded "\"MIT AND Unicode-DFS-2015\"" licenseDeclared "\"MIT AND Unicode-DFS-2015\""
    copyrightText "${copyright}" primaryPackagePurpose "\"SOURCE\"")
  sbom_relate(${tool_id} GENERATED_FROM SPDXRef-Package-source)

  set(index 0)
  foreach(component IN LISTS CPACK_TARVIX_SBOM_COMPONENTS)
    string(REPLACE "|" ";" component "${component}")
    list(LENGTH component fields)
    if(NOT fields EQUAL 6)
      message(FATAL_ERROR "a linked component is not name|version|licence|download|supplier|purl")
    endif()
    foreach(field name version licence download supplier purl)
      list(POP_FRONT component value)
      sbom_quote(linked_${field} "${value}")
    endforeach()
    math(EXPR index "${index} + 1")
    set(id SPDXRef-Package-linked-${index})
    sbom_append(packages SPDXID "\"${id}\"" name "${linked_name}" versionInfo "${linked_version}"
      supplier "${linked_supplier}" downloadLocation "${linked_download}" filesAnalyzed false
      licenseConcluded "${linked_licence}" licenseDeclared "${linked_licence}"
      copyrightText "\"NOASSERTION\""
      externalRefs "[{\"referenceCategory\": \"PACKAGE-MANAGER\", \"referenceType\": \"purl\", \"referenceLocator\": ${linked_purl}}]"
      primaryPackagePurpose "\"LIBRARY\"")
    sbom_relate(SPDXRef-Package-release CONTAINS ${id})
    sbom_relate(${tool_id} STATIC_LINK ${id})
  endforeach()

  string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
  # A namespace under the project's address, which may be given without its
  # final slash.
  string(REGEX REPLACE "/+$" "" namespace "${CPACK_PACKAGE_HOMEPAGE_URL}")
  string(APPEND namespace /)
  sbom_quote(document_name "${name}")
  set(document "{}")
  foreach(pair
      "spdxVersion|\"SPDX-2.3\"" "dataLicense|\"CC0-1.0\"" "SPDXID|\"SPDXRef-DOCUMENT\""
      "name|${document_name}"
      "documentNamespace|\"${namespace}spdx/${name}-${archive_sha256}\""
      "creationInfo|{\"created\": \"${created}\", \"creators\": [${supplier}, \"Tool: tarvix-packaging-${CPACK_PACKAGE_VERSION}\"]}"
      "packages|${packages}" "files|${files}" "relationships|${relationships}")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} key)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${pair}" ${bar} -1 value)
    string(JSON document SET "${document}" "${key}" "${value}")
  endforeach()
  file(WRITE "${dir}/${name}.spdx.json" "${document}\n")
  file(REMOVE_RECURSE "${unpacked}")
  message(STATUS "SBOM: ${dir}/${name}.spdx.json")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.(tar\\.gz|zip)$")
    sbom_write("${package}")
  endif()
endforeach()
