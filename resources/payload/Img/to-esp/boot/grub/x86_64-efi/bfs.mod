Keelview sample payload: placeholder boot loader module "bfs.mod".
