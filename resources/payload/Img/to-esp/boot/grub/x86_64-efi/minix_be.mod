Keelview sample payload: placeholder boot loader module "minix_be.mod".
