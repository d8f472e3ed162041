# The programs look for data/ and fonts/ beside themselves.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data SYMBOLIC)

function(stage_font file package)
    file(GLOB_RECURSE found /usr/share/fonts/${file} /usr/local/share/fonts/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is missing: install the package ${package}.")
    endif()
    list(GET found 0 path)
    configure_file(${path} ${CMAKE_BINARY_DIR}/fonts/${file} COPYONLY)
endfunction()

stage_font(Inter-Medium.otf fonts-inter)
stage_font(Inter-Bold.otf fonts-inter)
stage_font(Inter-Black.otf fonts-inter)
stage_font(MaterialIcons-Regular.ttf fonts-material-design-icons-iconfont)
stage_font(NotoColorEmoji.ttf fonts-noto-color-emoji)
