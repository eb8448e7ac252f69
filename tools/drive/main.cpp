// TODO: the commands.
int main() {}
