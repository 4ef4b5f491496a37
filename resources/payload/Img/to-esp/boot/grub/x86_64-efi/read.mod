Keelview sample payload: placeholder boot loader module "read.mod".
