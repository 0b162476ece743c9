#include <cstdio>

int main() {
    std::fputs("virmon-calc: usage: virmon-calc forces SCHEME.txt\n", stderr);
    return 2;
}
