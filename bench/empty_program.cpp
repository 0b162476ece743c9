// The yardstick of bench/startup.sh: a C++ program that does nothing.
int main() {}
