/*
 * Passes the command line and the product's application table to RunCommandLine, whose result
 * becomes the exit status.
 */
#include "HOST_Program.hpp"

int main(int nArguments, char** pszArguments)
{
    return HOST::RunCommandLine(nArguments, pszArguments, HOST::GetProductTable());
}
