/*
 * Hands the command line to runEntry and returns its status.
 */
#include "app/entry.h"

int main(int argc, char** argv) {
    return zv::runEntry(argc, argv);
}
