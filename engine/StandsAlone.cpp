// The body of each module's <module>_stands_alone program: the module is linked whole, with only what
// it declares, so the link fails if the module calls into a module it does not stand on.
int main() {
    return 0;
}
