# Runs a fuzzer for $ENV{ZALVORA_FUZZ_SECONDS} seconds (5 unless set) over its seeds (SEEDS),
# keeping what it finds in WORK. Each input is bounded in time, and in the memory of any one
# allocation, so that unbounded work is a finding; inputs of up to 256 KiB, and seeds whose codes
# multiply them, reach the limits of a program's arguments and of an entry's size.
set(seconds 5)
if(DEFINED ENV{ZALVORA_FUZZ_SECONDS})
    set(seconds "$ENV{ZALVORA_FUZZ_SECONDS}")
endif()
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${FUZZER}" -max_total_time=${seconds} -timeout=10 -max_len=262144 -malloc_limit_mb=64
                        -print_final_stats=1 "${WORK}" "${SEEDS}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input is in the current folder")
endif()
