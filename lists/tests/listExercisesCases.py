# The list exercises program: a chain and its doubly linked copy, printed.
CASES = [
    {
        "name": "prints the chain 1, 3, 2 and its doubly linked copy",
        "prog": "list-exercises",
        "stdout": "test the link to dlink\n[1]->[3]->[2]->[X]\n[1]->[3]->[2]->[X]\n",
    },
]
