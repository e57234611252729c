# TAVRIK_SANITIZE: address and undefined behaviour. TAVRIK_SANITIZE_THREAD: data races in
# the run-time libraries' threads (it cannot be combined with the address sanitizer).
if(TAVRIK_SANITIZE AND TAVRIK_SANITIZE_THREAD)
  message(FATAL_ERROR "TAVRIK_SANITIZE and TAVRIK_SANITIZE_THREAD exclude each other")
endif()
if(TAVRIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TAVRIK_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
