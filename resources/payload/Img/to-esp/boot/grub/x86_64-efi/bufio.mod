Keelview sample payload: placeholder boot loader module "bufio.mod".
