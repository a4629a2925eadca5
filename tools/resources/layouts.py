def jobs(root):
    return []
