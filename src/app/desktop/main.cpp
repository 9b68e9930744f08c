#include <cstdio>

int main() {
    std::puts("soccer: engine skeleton");
    return 0;
}
