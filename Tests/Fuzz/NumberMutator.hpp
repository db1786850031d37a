/*
 * Changes one number of a text input to a value from a fixed table, and leaves a quarter of the
 * calls, and those that find no digit, to libFuzzer's own mutation. All choices come from the
 * seed, so a call can be repeated exactly.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* pData, std::size_t ulSize, std::size_t ulMaxSize);

/// Random bytes nearly always break the syntax, so most mutations replace a number and reach the geometry.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* pData, std::size_t ulSize, std::size_t ulMaxSize,
                                               unsigned ulSeed)
{
    // The empty entry deletes the number.
    static constexpr const char* NUMBERS[] = {"0",        "1",    "-1",   "50",       "100",  "0.001",
                                              "100.0001", "1e-7", "-999", "-1e9",     "9e10", "1e5",
                                              "1e-300",   "INF",  "NaN",  "99.99999", ""};
    std::minstd_rand oRandom(ulSeed);
    std::string strInput(pData, pData + ulSize);
    // Adding 1 avoids a division by zero on empty input. The search may start within a number:
    // from index 1 of "12.5" only "2.5" is replaced.
    const std::size_t ulFirst = strInput.find_first_of("0123456789", oRandom() % (ulSize + 1));
    if (oRandom() % 4 == 0 || ulFirst == std::string::npos)
        return LLVMFuzzerMutate(pData, ulSize, ulMaxSize);

    // A number at the very end gives npos here; replace then stops at the end of the string.
    strInput.replace(ulFirst, strInput.find_first_not_of("0123456789.", ulFirst) - ulFirst,
                     NUMBERS[oRandom() % std::size(NUMBERS)]);
    // Copies at most ulMaxSize characters, so a result that grew too long is cut.
    return strInput.copy(reinterpret_cast<char*>(pData), ulMaxSize);
}
