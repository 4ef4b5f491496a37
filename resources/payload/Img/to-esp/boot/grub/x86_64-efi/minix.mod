Keelview sample payload: placeholder boot loader module "minix.mod".
