// TODO: open the window and run the game.
int main() {}
