# Compiles literal_constant.cpp with one literal and checks the outcome.
#   cmake -DCOMPILER=... -DSOURCE_DIR=<project root> -DSOURCE=<file>
#         -DLITERAL=<literal> -DEXPECT=accepted|refused -P compile_literal.cmake
# A refused literal must fail with the literal's own refusal, so that a
# failure for any other reason (a wrong include path, a syntax error) does
# not pass for one.
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
          -I${SOURCE_DIR} "-DLITERAL=${LITERAL}" ${SOURCE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "accepted")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${LITERAL} did not compile:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "${LITERAL} compiled, but must be refused")
elseif(NOT output MATCHES "bcdLiteral(IsNotADecimalInteger|HasMoreThan32SignificantDigits)")
  message(FATAL_ERROR "${LITERAL} failed for another reason than its refusal:\n${output}")
else()
  message(STATUS "${LITERAL} refused")
endif()
