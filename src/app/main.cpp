#include "app/startup.h"

int main(int argc, char** argv) { return Varbx_Main(argc, argv); }
