# Run by cpack between installing into its staging tree and making the Debian package: adds
# what Debian wants beside the installed files, as its own tools would lay it out.
if(NOT CPACK_SUITE_DEB_LAYOUT)
  message(FATAL_ERROR "The Debian package needs a build configured with "
                      "-DCMAKE_INSTALL_PREFIX=/usr, for the multiarch library folder; "
                      "scripts/package.sh makes one.")
endif()
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
set(overrides ${root}/share/lintian/overrides)
set(dir_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# gzip -9n: best compression, and no name or time stamp in the header, so equal pages give equal
# bytes. gzip keeps each file's permissions.
function(compress file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endfunction()

# Stripped as Debian's own tools strip: programs of all symbols, static libraries of their
# debugging information only, both of the .comment and .note sections; archive members without
# time stamps.
function(strip)
  execute_process(COMMAND ${CPACK_SUITE_STRIP} --remove-section=.comment --remove-section=.note
                          ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip ${ARGN} failed")
  endif()
endfunction()
file(GLOB programs ${root}/${CPACK_SUITE_BINDIR}/*)
strip(${programs})
file(GLOB libraries ${root}/${CPACK_SUITE_LIBDIR}/*.a)
strip(--strip-debug --enable-deterministic-archives ${libraries})

file(GLOB_RECURSE pages ${root}/${CPACK_SUITE_MANDIR}/*)
foreach(page IN LISTS pages)
  compress(${page})
endforeach()

foreach(folder ${root}/share/doc ${doc} ${root}/share/lintian ${overrides})
  file(MAKE_DIRECTORY ${folder})
  file(CHMOD ${folder} PERMISSIONS ${dir_mode})
endforeach()
file(COPY_FILE ${CPACK_SUITE_DEB_FILES}/copyright ${doc}/copyright)
file(COPY_FILE ${CPACK_SUITE_DEB_FILES}/changelog ${doc}/changelog.Debian)
file(COPY_FILE ${CPACK_SUITE_DEB_FILES}/lintian-overrides ${overrides}/${CPACK_PACKAGE_NAME})
file(CHMOD ${doc}/copyright ${doc}/changelog.Debian ${overrides}/${CPACK_PACKAGE_NAME}
     PERMISSIONS ${file_mode})
compress(${doc}/changelog.Debian)
