// Placeholder until the replay driver is written.
int main()
{
    return 0;
}
