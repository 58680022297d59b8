# What a target links: its link libraries and its interface link libraries, as written (targets, system
# libraries and generator expressions alike). Shared by the layer check and the install rules, which
# both walk the link graph.
include_guard(GLOBAL)

function(veneer_link_items target out)
  get_target_property(type ${target} TYPE)
  set(items)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND items ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND items ${interface})
  endif()
  set(${out} ${items} PARENT_SCOPE)
endfunction()
