# The development signing key and certificate, made once in the build tree
# (never in the sources): the program's own signature document beside
# `vesk` carries the certificate, and the development server's sample module
# package is signed with the key. A device build signs with its own key.
find_program(VESK_OPENSSL openssl REQUIRED)
find_program(VESK_XMLSEC1 xmlsec1 REQUIRED)
set(VESK_SIGN_PACKAGE ${PROJECT_SOURCE_DIR}/scripts/sign-package.sh)
set(VESK_DEV_KEY ${CMAKE_BINARY_DIR}/signing/development-key.pem)
set(VESK_DEV_CERT ${CMAKE_BINARY_DIR}/signing/development-cert.pem)
if(NOT EXISTS ${VESK_DEV_CERT})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/signing)
  execute_process(
    COMMAND ${VESK_OPENSSL} req -x509 -newkey rsa:2048 -nodes -subj /CN=vesk-development -days 3650
            -keyout ${VESK_DEV_KEY} -out ${VESK_DEV_CERT}
    RESULT_VARIABLE key_result OUTPUT_QUIET ERROR_QUIET)
  if(NOT key_result EQUAL 0)
    message(FATAL_ERROR "openssl could not make the development signing key")
  endif()
endif()
