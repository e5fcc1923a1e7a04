# The polkit policy and the autostart entry in every language of the catalogues: each English text
# of the two files (marked in source/host/packaged_texts.h, context "host::Packaging") is followed
# by the catalogues' translations, as xml:lang messages and descriptions in the policy and as
# Comment[xx] keys in the entry. Read when the build is configured, again when a catalogue changes.

file(GLOB telvo_packaging_catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/*.ts")
list(SORT telvo_packaging_catalogues)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${telvo_packaging_catalogues})

# The language of |catalogue| as the freedesktop files name it ("de", "pt_BR") and the translations
# of its "host::Packaging" context as two parallel lists of sources and translations (XML-escaped as
# the catalogue writes them).
function(telvo_packaging_catalogue catalogue out_language out_sources out_translations)
  file(READ "${catalogue}" content)
  # Entities end in ";", which a CMake list would split at: held as a mark until written.
  string(REPLACE ";" "@telvo_semicolon@" content "${content}")
  # The file's name carries a territory only where the language has several ("pt_BR", "zh_CN").
  get_filename_component(name "${catalogue}" NAME_WE)
  string(REGEX REPLACE "^translations_" "" language "${name}")
  string(FIND "${content}" "<name>host::Packaging</name>" start)
  set(sources "")
  set(translations "")
  if(start GREATER -1)
    string(SUBSTRING "${content}" ${start} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation>[^<]*</translation>" messages "${context}")
    foreach(message IN LISTS messages)
      string(REGEX MATCH "<source>([^<]*)</source>[ \t\r\n]*<translation>([^<]*)</translation>" unused "${message}")
      list(APPEND sources "${CMAKE_MATCH_1}")
      list(APPEND translations "${CMAKE_MATCH_2}")
    endforeach()
  endif()
  set(${out_language} "${language}" PARENT_SCOPE)
  set(${out_sources} "${sources}" PARENT_SCOPE)
  set(${out_translations} "${translations}" PARENT_SCOPE)
endfunction()

foreach(catalogue IN LISTS telvo_packaging_catalogues)
  telvo_packaging_catalogue("${catalogue}" language sources translations)
  list(APPEND telvo_packaging_languages "${language}")
  set(telvo_packaging_sources_${language} "${sources}")
  set(telvo_packaging_translations_${language} "${translations}")
endforeach()

# The locales that look for a catalogue under another name than its own: a reader of Norwegian has
# "nb" or "nn", one of Chinese the country ("zh_SG", "zh_HK") of the characters the catalogue uses.
set(telvo_packaging_aliases_no nb nn)
set(telvo_packaging_aliases_zh_CN zh zh_SG)
set(telvo_packaging_aliases_zh_TW zh_HK zh_MO)

# The translation of |text| (XML-escaped, ";" held as the mark) in |language|, ";" restored; empty
# when the catalogue has none.
function(telvo_packaging_translation language text out)
  set(translation "")
  list(FIND telvo_packaging_sources_${language} "${text}" index)
  if(index GREATER -1)
    list(GET telvo_packaging_translations_${language} ${index} translation)
    string(REPLACE "@telvo_semicolon@" ";" translation "${translation}")
  endif()
  set(${out} "${translation}" PARENT_SCOPE)
endfunction()

# The lines of |input| as a list, each ";" held as the mark (a desktop entry's lists use it).
function(telvo_packaging_lines input out)
  file(READ "${input}" content)
  string(REPLACE ";" "@telvo_semicolon@" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The lines written out, each mark a ";" again.
function(telvo_packaging_write output result)
  string(REPLACE "@telvo_semicolon@" ";" result "${result}")
  file(WRITE "${output}" "${result}")
endfunction()

# |text| (XML-escaped) of a line "<indent><tag>text</tag>" followed by the same line in every
# language that translates it.
function(telvo_translate_xml_lines input output)
  telvo_packaging_lines("${input}" lines)
  set(result "")
  foreach(line IN LISTS lines)
    string(APPEND result "${line}\n")
    if(line MATCHES "^( *)<(message|description)>([^<]*)</(message|description)>$")
      set(indent "${CMAKE_MATCH_1}")
      set(tag "${CMAKE_MATCH_2}")
      set(text "${CMAKE_MATCH_3}")
      string(REPLACE "'" "&apos@telvo_semicolon@" text "${text}")
      foreach(language IN LISTS telvo_packaging_languages)
        telvo_packaging_translation("${language}" "${text}" translation)
        foreach(tag_language IN ITEMS ${language} ${telvo_packaging_aliases_${language}})
          if(NOT translation STREQUAL "")
            string(APPEND result "${indent}<${tag} xml:lang=\"${tag_language}\">${translation}</${tag}>\n")
          endif()
        endforeach()
      endforeach()
    endif()
  endforeach()
  telvo_packaging_write("${output}" "${result}")
endfunction()

# A desktop entry's "Comment=" followed by "Comment[xx]=" in every language that translates it.
function(telvo_translate_desktop_entry input output)
  telvo_packaging_lines("${input}" lines)
  set(result "")
  foreach(line IN LISTS lines)
    string(APPEND result "${line}\n")
    if(line MATCHES "^Comment=(.*)$")
      string(REPLACE "&" "&amp@telvo_semicolon@" text "${CMAKE_MATCH_1}")
      string(REPLACE "'" "&apos@telvo_semicolon@" text "${text}")
      foreach(language IN LISTS telvo_packaging_languages)
        telvo_packaging_translation("${language}" "${text}" translation)
        if(NOT translation STREQUAL "")
          string(REPLACE "&apos;" "'" translation "${translation}")
          string(REPLACE "&quot;" "\"" translation "${translation}")
          string(REPLACE "&lt;" "<" translation "${translation}")
          string(REPLACE "&gt;" ">" translation "${translation}")
          string(REPLACE "&amp;" "&" translation "${translation}")
          foreach(entry_language IN ITEMS ${language} ${telvo_packaging_aliases_${language}})
            string(APPEND result "Comment[${entry_language}]=${translation}\n")
          endforeach()
        endif()
      endforeach()
    endif()
  endforeach()
  telvo_packaging_write("${output}" "${result}")
endfunction()
