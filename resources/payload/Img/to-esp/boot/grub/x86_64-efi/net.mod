Keelview sample payload: placeholder boot loader module "net.mod".
