Keelview sample payload: placeholder boot loader module "minix2_be.mod".
