// TXB text blocks: a free text of any length with line breaks stored in a text file as a
// tag line "TXB<length>" and quoted chunks of at most 100 characters, each line feed of
// the text written as the byte 0x01.
#pragma once

#include <cstdio>

// Writes the block at the current position (tag line with length 0 for null or empty).
void Write_TXB_Block(std::FILE* file, const char* text);

// Reads a block from the current position: a new text (caller frees it with free), or
// null when there is no block or its length is 0. Chunks never write past the declared
// length: a longer block is cut there.
char* Read_TXB_Block(std::FILE* file);
