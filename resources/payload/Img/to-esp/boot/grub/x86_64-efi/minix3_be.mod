Keelview sample payload: placeholder boot loader module "minix3_be.mod".
