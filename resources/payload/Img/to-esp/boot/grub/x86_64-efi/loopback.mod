Keelview sample payload: placeholder boot loader module "loopback.mod".
