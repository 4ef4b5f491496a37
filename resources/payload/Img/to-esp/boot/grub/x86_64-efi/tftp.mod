Keelview sample payload: placeholder boot loader module "tftp.mod".
