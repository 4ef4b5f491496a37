Keelview sample payload: placeholder boot loader module "minix3.mod".
